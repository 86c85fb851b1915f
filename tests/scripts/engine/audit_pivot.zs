# The pivot choice of the triangular form, case by case.
# 2 x 1 zeros: the remaining block is zero from the start.
down UpDown2
down UpDown2
down UpDown3
down UpDown3
down UpDown3
down UpDown3
cell 1 1 "0"
cell 2 1 "0"
click Button1
dump
# -1 in place is taken as it is.
up UpDown3
cell 1 1 "-1"
cell 1 2 "2"
cell 2 1 "3"
cell 2 2 "4"
click Button1
dump
# 2 at (1, 1), 1 at (1, 3), -1 at (2, 1): row-major order finds the 1 first.
up UpDown3
cell 1 1 "2"
cell 1 2 "3"
cell 1 3 "1"
cell 2 1 "-1"
cell 2 2 "3"
cell 2 3 "4"
click Button1
dump
# (2, 4, 1), (6, 3, 5): the only unit stands in the last column.
cell 1 1 "2"
cell 1 2 "4"
cell 1 3 "1"
cell 2 1 "6"
cell 2 2 "3"
cell 2 3 "5"
click Button1
dump
# 0 at (1, 1), the first non-zero at (3, 2), no unit anywhere.
up UpDown2
cell 1 1 "0"
cell 1 2 "0"
cell 1 3 "0"
cell 2 1 "0"
cell 2 2 "0"
cell 2 3 "0"
cell 3 1 "0"
cell 3 2 "2"
cell 3 3 "3"
click Button1
dump
# Step 2 takes the 1 at (2, 3); the whole columns change places, row 1 too.
cell 1 1 "1"
cell 1 2 "2"
cell 1 3 "3"
cell 2 1 "0"
cell 2 2 "2"
cell 2 3 "1"
cell 3 1 "0"
cell 3 2 "0"
cell 3 3 "0"
click Button1
dump
