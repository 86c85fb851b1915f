# An overflow while k is applied: the error box, the log lines written so far
# stay, the grid and the working matrix are as read; the undo copy is saved and
# the pending "+" is forgotten as before any computation.
down UpDown1
down UpDown1
down UpDown2
cell 1 1 "5"
cell 1 2 "5"
click BtnPlus
cell 1 1 "1E10"
cell 1 2 "1"
text EditKonst "1E-300"
click Button9
dump
