# Wrong steps toward the echelon form of a regular 3 x 3 matrix, whose every
# regular neighbour is row equivalent to it: a slip is found by what the row
# most likely meant. A wrong sign, a wrong entry, two rows exchanged and one
# also changed, a row multiplied by 0; blocks that cannot be read.
check "1 2 3"
check undo
down UpDown2
down UpDown3
down UpDown3
cell 1 1 "1"
cell 1 2 "2"
cell 1 3 "3"
cell 2 1 "2"
cell 2 2 "3"
cell 2 3 "5"
cell 3 1 "3"
cell 3 2 "1"
cell 3 3 "1"
check start echelon
check "1 2 3\r0 1 -1\r3 1 1"
check "1 2 3\r2 3 5\r0 -5 -7"
check "1 2 3\r0 -1 -1\r0 -5 -8"
check "1 2 3\r0 -5 -8\r0 -1 -2"
check "0 0 0\r0 -1 -1\r0 -5 -8"
check "1 2 x\r0 -1 -1\r0 -5 -8"
check "1 2\r0 -1"
check "1 2 3\r0 -1 -1\r0 -5 -8"
check undo
check undo
