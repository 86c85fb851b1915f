# The triangular form: the worked examples in real and residue mode, and the
# edges of the pivot choice and of the sign lines.
# A 2 x 2 matrix (2, 4), (1, 3): the 1 in row 2 is brought up.
down UpDown1
down UpDown1
cell 1 1 "2"
cell 1 2 "4"
cell 2 1 "1"
cell 2 2 "3"
click Button1
dump
# The same in residue mode, p = 5: the multiplier is 3, since 3 x 1 + 2 = 5.
click CheckBox1
cell 1 1 "2"
cell 1 2 "4"
cell 2 1 "1"
cell 2 2 "3"
click Button1
dump
click CheckBox1
# Singular (1, 2), (2, 4): step 2 finds nothing left to reduce; no sign lines.
cell 1 1 "1"
cell 1 2 "2"
cell 2 1 "2"
cell 2 2 "4"
click Button1
dump
# A 1 x 3 row (2, 1, 4): a column exchange, then no row below the pivot.
down UpDown2
up UpDown3
cell 1 1 "2"
cell 1 2 "1"
cell 1 3 "4"
click Button1
dump
# A 2 x 1 column (0), (5): the second search exchanges the rows; the
# multiplier -(0/5) is a zero, so no row addition is told.
up UpDown2
down UpDown3
down UpDown3
cell 1 1 "0"
cell 2 1 "5"
click Button1
dump
# An incomplete grid: only the warning; the log stays cleared and the undo
# copy is the one of the last successful reduction.
cell 2 1 ""
click Button1
dump
