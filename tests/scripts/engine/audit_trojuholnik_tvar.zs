# How far the triangular form runs: a 4 x 3 matrix of rank 3 ends with its
# last column; a 7 x 8 matrix ends at step 8 with no row left.
down UpDown3
down UpDown3
cell 1 1 "1"
cell 1 2 "0"
cell 1 3 "0"
cell 2 1 "0"
cell 2 2 "1"
cell 2 3 "0"
cell 3 1 "0"
cell 3 2 "0"
cell 3 3 "1"
cell 4 1 "1"
cell 4 2 "1"
cell 4 3 "1"
click Button1
dump
up UpDown2
up UpDown2
up UpDown2
up UpDown3
up UpDown3
up UpDown3
up UpDown3
up UpDown3
cell 1 1 "1"
cell 1 2 "0"
cell 1 3 "0"
cell 1 4 "0"
cell 1 5 "0"
cell 1 6 "0"
cell 1 7 "0"
cell 1 8 "2"
cell 2 1 "0"
cell 2 2 "1"
cell 2 3 "0"
cell 2 4 "0"
cell 2 5 "0"
cell 2 6 "0"
cell 2 7 "0"
cell 2 8 "2"
cell 3 1 "0"
cell 3 2 "0"
cell 3 3 "1"
cell 3 4 "0"
cell 3 5 "0"
cell 3 6 "0"
cell 3 7 "0"
cell 3 8 "2"
cell 4 1 "0"
cell 4 2 "0"
cell 4 3 "0"
cell 4 4 "1"
cell 4 5 "0"
cell 4 6 "0"
cell 4 7 "0"
cell 4 8 "2"
cell 5 1 "0"
cell 5 2 "0"
cell 5 3 "0"
cell 5 4 "0"
cell 5 5 "1"
cell 5 6 "0"
cell 5 7 "0"
cell 5 8 "2"
cell 6 1 "0"
cell 6 2 "0"
cell 6 3 "0"
cell 6 4 "0"
cell 6 5 "0"
cell 6 6 "1"
cell 6 7 "0"
cell 6 8 "2"
cell 7 1 "0"
cell 7 2 "0"
cell 7 3 "0"
cell 7 4 "0"
cell 7 5 "0"
cell 7 6 "0"
cell 7 7 "1"
cell 7 8 "2"
click Button1
dump
