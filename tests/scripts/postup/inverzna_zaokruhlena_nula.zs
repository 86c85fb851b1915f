# The other way round: the reading rounds 1,00000000000000001 to 1, so row 2
# minus row 1 is zero and the rounded procedure finds no inverse. Exactly, the
# left half of row 2 keeps 1/10^17, the matrix is regular, and its inverse is
# the exact procedure's conclusion.
down UpDown1
down UpDown1
cell 1 1 "1"
cell 1 2 "1"
cell 2 1 "1"
cell 2 2 "1,00000000000000001"
click BtnInverzna
report
