# GEM on the 4 x 5 matrix whose cell (r, c) holds "r,c" (rank 2). Rounding
# noise under the pivots makes rows 3 and 4 look non-zero; they are divided
# by tiny common divisors ("0") until row 3 reads -0,22 0,025 0,5 1,381 1.
# Exactly, rows 3 and 4 are zero once the first two columns are eliminated.
cell 1 1 "1,1"
cell 1 2 "1,2"
cell 1 3 "1,3"
cell 1 4 "1,4"
cell 1 5 "1,5"
cell 2 1 "2,1"
cell 2 2 "2,2"
cell 2 3 "2,3"
cell 2 4 "2,4"
cell 2 5 "2,5"
cell 3 1 "3,1"
cell 3 2 "3,2"
cell 3 3 "3,3"
cell 3 4 "3,4"
cell 3 5 "3,5"
cell 4 1 "4,1"
cell 4 2 "4,2"
cell 4 3 "4,3"
cell 4 4 "4,4"
cell 4 5 "4,5"
click BtnGEM
report
