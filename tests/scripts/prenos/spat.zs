# "Späť" gives back what was typed: the undo copy keeps the texts of the
# cells it was read from, whichever operation took it.
down UpDown1
down UpDown1
current 1 1
type StringGrid1 "1,23456"
current 1 2
type StringGrid1 "0,0004"
cell 2 1 "123456789012345678901"
current 2 2
type StringGrid1 "-0,0005"
text EditKonst "1E308"
# The product overflows: the grid stays as it was, the undo copy was taken.
click Button8
click BtnSpat
dump

# After an operation that succeeds.
click Button1
click BtnSpat
dump

# A pasted block and the generator take the copy of the valid grid they overwrite.
current 1 1
paste "7\t8\r9\t10"
dump
click BtnSpat
dump
seed 1
click generovatFrm.Button1
click BtnSpat
dump

# The transpose.
click BtnTransponovana
click BtnSpat
dump

# The memory keys keep the number text.
click BtnMS
click BtnMR
dump

# "=" takes the second operand as the copy, with its texts.
click BtnPlus
current 1 1
paste "1,50\t2\r3\t4"
click BtnRovnaSa
click BtnSpat
dump
