# MR while an operation is pending: the memory must have the shape that the
# second operand needs.
down UpDown1
cell 1 1 "1"
cell 1 2 "2"
cell 1 3 "3"
cell 2 1 "4"
cell 2 2 "5"
cell 2 3 "6"
cell 3 1 "7"
cell 3 2 "8"
cell 3 3 "9"
click BtnMS
# a 3 x 3 memory for a 2 x 2 sum: refused
down UpDown1
click BtnPlus
click BtnMR
dump
click BtnC
# a 2 x 2 memory fills the empty grid as the second operand
cell 1 1 "10"
cell 1 2 "20"
cell 2 1 "30"
cell 2 2 "40"
click BtnMS
click BtnPlus
click BtnMR
dump
click BtnRovnaSa
dump
# "x" on 4 x 2: a 2 x 2 memory is accepted, a 2 x 3 one only once 3 columns are set
up UpDown2
up UpDown2
cell 1 1 "1"
cell 1 2 "2"
cell 2 1 "3"
cell 2 2 "4"
cell 3 1 "5"
cell 3 2 "6"
cell 4 1 "7"
cell 4 2 "8"
click BtnKrat
click BtnMR
dump
up UpDown3
cell 1 3 "5"
cell 2 3 "6"
click BtnMS
down UpDown3
click BtnMR
dump
up UpDown3
cell 1 1 "0"
click BtnMR
dump
click BtnRovnaSa
dump
