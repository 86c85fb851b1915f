# A system in three unknowns with one parameter, worked by hand to the end:
#   x1 + 2 x2 + 3 x3 = 4,  2 x1 + 5 x2 + 7 x3 = 11.
# Each kind of verdict in real mode: start, equivalent (two operations at
# once), recognised (a multiplication by a decimal typed, an addition), wrong,
# undone.
down UpDown2
down UpDown2
down UpDown3
cell 1 1 "1"
cell 1 2 "2"
cell 1 3 "3"
cell 1 4 "4"
cell 2 1 "2"
cell 2 2 "5"
cell 2 3 "7"
cell 2 4 "11"
check start system
# 2 x row 2 - 4 x row 1: right, but two operations in one.
check "1 2 3 4\r0 2 2 6"
# Row 2 times 1/2.
check "1 2 3 4\r0 1 1 3"
# Row 2 is to stay; one entry of it changed.
check "1 2 3 4\r0 1 2 3"
check "1 0 1 -2\r0 1 1 3"
check undo
check "1 0 1 -2\r0 1 1 3"
