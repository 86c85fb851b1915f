# Modulo 5, a system in three unknowns: x1 + 2 x2 + 3 x3 = 4, 2 x1 + x2 + 4 x3 = 3.
# Each kind of verdict over the residues.
click CheckBox1
down UpDown2
down UpDown2
cell 1 1 "1"
cell 1 2 "2"
cell 1 3 "3"
cell 1 4 "4"
cell 2 1 "2"
cell 2 2 "1"
cell 2 3 "4"
cell 2 4 "3"
down UpDown3
check start system
# Row 2 plus 3 times row 1 (3 is -2 modulo 5).
check "1 2 3 4\r0 2 3 0"
# Row 2 times 3 gives 0 1 4 0; the last entry is wrong.
check "1 2 3 4\r0 1 4 1"
check "1 2 3 4\r0 1 4 0"
# Row 1 minus twice row 2 and the rows exchanged, in one.
check "0 1 4 0\r1 0 0 4"
check "1 0 0 4\r0 1 4 0"
# 5 is no residue modulo 5.
check "1 2 3 5\r0 1 4 0"
check undo
