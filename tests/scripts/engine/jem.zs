# Jordan elimination: the worked examples, a stop at a zero pivot, residue mode.
# Real system (2, 4, 6), (1, 3, 5).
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
click BtnJEM
dump
# Residue mode, p = 5, (1, 2, 3), (3, 4, 0): row 1 is stored as (1, 0, -1)
# and shown as residues.
click CheckBox1
cell 1 1 "1"
cell 1 2 "2"
cell 1 3 "3"
cell 2 1 "3"
cell 2 2 "4"
cell 2 3 "0"
click BtnJEM
dump
# Residue mode, (2, 1, 3), (3, 4, 0): one non-zero row, so one pivot; the box is drawn.
cell 1 1 "2"
cell 1 2 "1"
cell 1 3 "3"
cell 2 1 "3"
cell 2 2 "4"
cell 2 3 "0"
click BtnJEM
dump
click CheckBox1
# (0, 1, 1), (0, 2, 3): a zero pivot ends the elimination, in the log only.
cell 1 1 "0"
cell 1 2 "1"
cell 1 3 "1"
cell 2 1 "0"
cell 2 2 "2"
cell 2 3 "3"
click BtnJEM
dump
# A pivot -1 is no unit pivot: the row is multiplied by -1.
down UpDown2
down UpDown3
cell 1 1 "-1"
cell 1 2 "2"
click BtnJEM
dump
