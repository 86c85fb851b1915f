# While "+" awaits its second operand no dimension can change; while "x"
# awaits it only the column count can. A refused click only beeps.
down UpDown1
down UpDown1
cell 1 1 "1"
cell 1 2 "2"
cell 2 1 "3"
cell 2 2 "4"
click BtnPlus
up UpDown1
down UpDown1
up UpDown2
down UpDown2
up UpDown3
down UpDown3
dump
click BtnSpat
up UpDown3
cell 1 3 "5"
cell 2 3 "6"
click BtnKrat
up UpDown1
down UpDown2
up UpDown3
dump
down UpDown3
down UpDown3
dump
