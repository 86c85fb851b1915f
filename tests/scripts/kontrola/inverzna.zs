# The inverse of [2 1; 1 1] worked by hand to [I | A^-1] = [1 0 | 1 -1; 0 1 | -1 2].
down UpDown2
down UpDown2
down UpDown3
down UpDown3
down UpDown3
cell 1 1 "2"
cell 1 2 "1"
cell 2 1 "1"
cell 2 2 "1"
check start inverse
# Row 1 halved, its entries typed as decimals: the factor is exactly 1/2.
check "1 0,5 0,5 0\r1 1 0 1"
check undo
check "1 1 0 1\r2 1 1 0"
check "1 1 0 1\r0 -1 1 -2"
check "1 1 0 1\r0 1 -1 2"
check "1 0 1 -1\r0 1 -1 2"
