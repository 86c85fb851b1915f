# "x" on a matrix of 8 columns is refused before anything changes: no grid read,
# no log cleared, a pending product stays pending with its first factor.
up UpDown3
up UpDown3
up UpDown3
click BtnKrat
dump
# a 4 x 2 first factor; its second factor gets 2 rows and up to 8 columns
down UpDown3
down UpDown3
down UpDown3
down UpDown3
down UpDown3
down UpDown3
cell 1 1 "1"
cell 1 2 "2"
cell 2 1 "3"
cell 2 2 "4"
cell 3 1 "5"
cell 3 2 "6"
cell 4 1 "7"
cell 4 2 "8"
click BtnKrat
up UpDown3
up UpDown3
up UpDown3
up UpDown3
up UpDown3
up UpDown3
click BtnKrat
dump
down UpDown3
down UpDown3
down UpDown3
cell 1 1 "1"
cell 1 2 "0"
cell 1 3 "0"
cell 1 4 "0"
cell 1 5 "1"
cell 2 1 "0"
cell 2 2 "1"
cell 2 3 "0"
cell 2 4 "0"
cell 2 5 "1"
click BtnRovnaSa
dump
