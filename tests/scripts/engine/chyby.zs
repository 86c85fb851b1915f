# Arithmetic faults end the action with the error box; the log lines written
# so far stay, the grid keeps its texts, the dimensions stay.
# GEM: the row addition of 1E308 and 1E308 overflows.
down UpDown1
down UpDown1
cell 1 1 "1"
cell 1 2 "1E308"
cell 2 1 "-1"
cell 2 2 "1E308"
click BtnGEM
dump
# The triangular form: after both exchanges -1E300 x 1E300 overflows.
cell 1 1 "1E-300"
cell 1 2 "1E300"
cell 2 1 "1E300"
cell 2 2 "1"
click Button1
dump
# JEM: the reciprocal of the pivot 1E-310 overflows.
down UpDown2
cell 1 1 "1E-310"
cell 1 2 "1"
click BtnJEM
dump
