# The transpose: rows become columns, the dimensions follow, undo keeps the
# matrix as read.
down UpDown2
down UpDown2
down UpDown3
down UpDown3
cell 1 1 "1"
cell 1 2 "2"
cell 1 3 "3"
cell 2 1 "4"
cell 2 2 "5"
cell 2 3 "6"
click BtnTransponovana
dump
# Eight columns cannot become eight rows: the warning, the log untouched.
up UpDown3
up UpDown3
up UpDown3
up UpDown3
up UpDown3
up UpDown3
click BtnTransponovana
dump
down UpDown3
down UpDown3
down UpDown3
down UpDown3
down UpDown3
down UpDown3
# Twice more, then undo once: undo brings back the matrix read by the last
# transpose, the 2 x 3 one.
click BtnTransponovana
click BtnTransponovana
click BtnSpat
dump
# Residue mode reads as residues: 6 is not one modulo 5.
click CheckBox1
click BtnTransponovana
dump
click CheckBox1
# While an addition is pending: only the beep, even the log stays.
click BtnPlus
click BtnTransponovana
dump
click BtnC
# A 1 x 7 row becomes a 7 x 1 column, and back.
down UpDown2
up UpDown3
up UpDown3
up UpDown3
up UpDown3
cell 1 1 "1"
cell 1 2 "2"
cell 1 3 "3"
cell 1 4 "4"
cell 1 5 "5"
cell 1 6 "6"
cell 1 7 "7"
click BtnTransponovana
dump
click BtnTransponovana
dump
