# The determinant: the product of the diagonal of the triangular form times
# the sign of the exchanges; no undo copy, the grid keeps what was typed.
down UpDown1
down UpDown1
cell 1 1 "1"
cell 1 2 "2"
cell 2 1 "3"
cell 2 2 "4"
click Button1
# (2, 4), (1, 3): one row exchange, diagonal 1 and -2, so 2.
cell 1 1 "2"
cell 1 2 "4"
cell 2 1 "1"
cell 2 2 "3"
click BtnDeterminant
dump
# Undo still restores the matrix of the reduction before.
click BtnSpat
dump
# Residue mode, p = 5: diagonal 1 and 3, sign -1, so -3, shown as 2.
click CheckBox1
cell 1 1 "2"
cell 1 2 "4"
cell 2 1 "1"
cell 2 2 "3"
click BtnDeterminant
dump
click CheckBox1
# (0, 3), (2, 0): the 3 in row 1 is taken by a column exchange; -6.
cell 1 1 "0"
cell 1 2 "3"
cell 2 1 "2"
cell 2 2 "0"
click BtnDeterminant
dump
# (0, 1), (0, 2): singular after one exchange, a negative zero shown as 0.
cell 1 1 "0"
cell 1 2 "1"
cell 2 1 "0"
cell 2 2 "2"
click BtnDeterminant
dump
# A pending addition is abandoned.
cell 1 1 "1"
cell 1 2 "0"
cell 2 1 "0"
cell 2 2 "1"
click BtnPlus
cell 1 1 "2"
cell 1 2 "0"
cell 2 1 "0"
cell 2 2 "3"
click BtnDeterminant
dump
# An overflow of the product: the error box, the constant stays as it was.
cell 1 1 "1E200"
cell 2 2 "1E200"
click BtnDeterminant
dump
# A 3 x 4 matrix: only the warning; its empty cells are never read.
up UpDown2
up UpDown3
up UpDown3
click BtnDeterminant
dump
