# Gaussian elimination: the worked examples, the separator lines, residue mode.
# 2 x 3 system (2, 4, 6), (1, 3, 5): row 1 is simplified, then eliminated.
down UpDown2
down UpDown2
down UpDown3
down UpDown3
cell 1 1 "2"
cell 1 2 "4"
cell 1 3 "6"
cell 2 1 "1"
cell 2 2 "3"
cell 2 3 "5"
click BtnGEM
dump
# Pivot preference: the -1 below wins over the 2 in place.
cell 1 1 "2"
cell 1 2 "1"
cell 1 3 "0"
cell 2 1 "-1"
cell 2 2 "0"
cell 2 3 "1"
click BtnGEM
dump
# A zero first column: no pivot, no change, only the empty lines.
cell 1 1 "0"
cell 1 2 "1"
cell 1 3 "1"
cell 2 1 "0"
cell 2 2 "2"
cell 2 3 "3"
click BtnGEM
dump
# The same again writes the same texts; the lines shown are those of this run only.
click BtnGEM
dump
# A changed text takes the lines away.
cell 1 1 "0"
cell 2 3 "4"
dump
# 3 x 4 of rank 1: rows 2 and 3 are divided, then become zero; the box is drawn.
up UpDown2
up UpDown3
cell 1 1 "1"
cell 1 2 "2"
cell 1 3 "3"
cell 1 4 "4"
cell 2 1 "2"
cell 2 2 "4"
cell 2 3 "6"
cell 2 4 "8"
cell 3 1 "3"
cell 3 2 "6"
cell 3 3 "9"
cell 3 4 "12"
click BtnGEM
dump
# Residue mode, p = 5: no simplification, t = 1 since 1 x 2 + 3 = 5.
down UpDown2
down UpDown3
click CheckBox1
cell 1 1 "2"
cell 1 2 "1"
cell 1 3 "3"
cell 2 1 "3"
cell 2 2 "4"
cell 2 3 "0"
click BtnGEM
dump
click CheckBox1
# One column (3), (0): row 1 is divided by 3, no elimination step, the line at x = 0.
down UpDown3
down UpDown3
cell 1 1 "3"
cell 2 1 "0"
click BtnGEM
dump
