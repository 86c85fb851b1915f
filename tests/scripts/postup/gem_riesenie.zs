# A "no solution" that holds only because of rounding: 1,00000000000000001 is
# read as 1, so row 2 of the system becomes (0, 0 | 1). Exactly it keeps
# 1/10^17 and the system has one solution.
down UpDown2
down UpDown2
down UpDown3
down UpDown3
cell 1 1 "1"
cell 1 2 "1"
cell 1 3 "1"
cell 2 1 "1"
cell 2 2 "1,00000000000000001"
cell 2 3 "2"
click BtnGEM
report
