# Arithmetic faults in the four operations with k: the error box after the
# title lines; the grid keeps its texts; the undo copy is the matrix read and
# a pending "+" was already forgotten when the computation began.
down UpDown1
down UpDown1
down UpDown2

# K1 A + k: 1E308 + 1E308, with "+" pending before
cell 1 1 "5"
cell 1 2 "6"
click BtnPlus
cell 1 1 "1E308"
cell 1 2 "1"
text EditKonst "1E308"
click Button6
dump
click BtnSpat
dump

# K2 A - k: -1E308 - 1E308
cell 1 1 "-1E308"
text EditKonst "1E308"
click Button7
dump
click BtnSpat
dump

# K3 A x k: 1E200 x -1E200
cell 1 1 "1E200"
text EditKonst "-1E200"
click Button8
dump
click BtnSpat
dump

# K4 A / k: 1E300 / 1E-10
cell 1 1 "1E300"
text EditKonst "1E-10"
click Button9
dump
click BtnSpat
dump
