# Rows that come from no one equivalent step: a row replaced by a multiple of
# another, a row that no previous rows explain; and the refusals at the start.
down UpDown2
down UpDown2
down UpDown3
cell 1 1 "1"
cell 1 2 "2"
cell 1 3 "3"
cell 1 4 "4"
cell 2 1 "2"
cell 2 2 "1"
cell 2 3 "0"
check start echelon
cell 2 4 "5"
check start inverse
check start system
check "1 2 3 4\r2 4 6 8"
check "1 2 3 4\r5 -1 4 2"
