# JEM stops at the zero pivot of [1 2 3 4; 2 4 7 9; 1 2 4 5]; the report goes
# on to the pivot in column 3 and solves: x2 free, x1 = 1 - 2 t1, x3 = 1.
down UpDown2
down UpDown3
cell 1 1 "1"
cell 1 2 "2"
cell 1 3 "3"
cell 1 4 "4"
cell 2 1 "2"
cell 2 2 "4"
cell 2 3 "7"
cell 2 4 "9"
cell 3 1 "1"
cell 3 2 "2"
cell 3 3 "4"
cell 3 4 "5"
click BtnJEM
report
