# The inverse through [A | I]: the worked examples, the singular cases and undo.
# A 2 x 3 matrix is refused before anything is read.
down UpDown2
down UpDown2
down UpDown3
down UpDown3
click BtnInverzna
dump
# [[2, 1], [1, 1]] in real mode.
down UpDown3
cell 1 1 "2"
cell 1 2 "1"
cell 2 1 "1"
cell 2 2 "1"
click BtnInverzna
dump
# Undo right after the inverse shows A again.
click BtnSpat
dump
# [[1, 2], [2, 4]]: row 2 of the left half becomes zero.
cell 1 1 "1"
cell 1 2 "2"
cell 2 1 "2"
cell 2 2 "4"
click BtnInverzna
dump
# The unit matrix is its own inverse; only empty lines between the fixed sentences.
cell 1 1 "1"
cell 1 2 "0"
cell 2 1 "0"
cell 2 2 "1"
click BtnInverzna
dump
# Residue mode, p = 5: [[2, 1], [1, 1]] has the inverse [[1, 4], [4, 2]].
click CheckBox1
cell 1 1 "2"
cell 1 2 "1"
cell 2 1 "1"
cell 2 2 "1"
click BtnInverzna
dump
click CheckBox1
# [[0, 1], [0, 2]] passes the count of non-zero rows; JEM stops at the zero
# pivot, and the matrix is reported singular. The widened matrix is not shown.
cell 1 1 "0"
cell 1 2 "1"
cell 2 1 "0"
cell 2 2 "2"
click BtnInverzna
dump
# [[1, 2, 3], [2, 4, 5], [3, 6, 7]]: the second column is twice the first.
up UpDown1
cell 1 1 "1"
cell 1 2 "2"
cell 1 3 "3"
cell 2 1 "2"
cell 2 2 "4"
cell 2 3 "5"
cell 3 1 "3"
cell 3 2 "6"
cell 3 3 "7"
click BtnInverzna
dump
# A reciprocal that overflows ends the action: the error box, the grid as
# typed, the counts and the grid's shape as before.
down UpDown1
cell 1 1 "1E-310"
cell 1 2 "0"
cell 2 1 "0"
cell 2 2 "1"
click BtnInverzna
dump
# A 7 x 7 regular matrix works on 14 columns and leaves 7.
up UpDown1
up UpDown1
up UpDown1
up UpDown1
up UpDown1
cell 1 1 "1"
cell 1 2 "1"
cell 1 3 "0"
cell 1 4 "0"
cell 1 5 "0"
cell 1 6 "0"
cell 1 7 "0"
cell 2 1 "0"
cell 2 2 "1"
cell 2 3 "1"
cell 2 4 "0"
cell 2 5 "0"
cell 2 6 "0"
cell 2 7 "0"
cell 3 1 "0"
cell 3 2 "0"
cell 3 3 "1"
cell 3 4 "1"
cell 3 5 "0"
cell 3 6 "0"
cell 3 7 "0"
cell 4 1 "0"
cell 4 2 "0"
cell 4 3 "0"
cell 4 4 "1"
cell 4 5 "1"
cell 4 6 "0"
cell 4 7 "0"
cell 5 1 "0"
cell 5 2 "0"
cell 5 3 "0"
cell 5 4 "0"
cell 5 5 "1"
cell 5 6 "1"
cell 5 7 "0"
cell 6 1 "0"
cell 6 2 "0"
cell 6 3 "0"
cell 6 4 "0"
cell 6 5 "0"
cell 6 6 "1"
cell 6 7 "1"
cell 7 1 "0"
cell 7 2 "0"
cell 7 3 "0"
cell 7 4 "0"
cell 7 5 "0"
cell 7 6 "0"
cell 7 7 "1"
click BtnInverzna
dump
