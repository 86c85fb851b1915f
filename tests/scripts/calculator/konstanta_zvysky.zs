# The operations with k in residue mode.
click CheckBox1
down UpDown1
down UpDown1
down UpDown2
# p = 5: subtraction adds the complement of k
cell 1 1 "1"
cell 1 2 "4"
text EditKonst "3"
click Button7
dump
# the complement of 0 is p itself; the matrix keeps its residues
text EditKonst "0"
click Button7
dump
# 0 passes the residue check and is refused as a divisor
click Button9
dump
# constants outside 0..p-1
text EditKonst "5"
click Button6
text EditKonst "-1"
click Button8
text EditKonst "2,5"
click Button7
dump
# addition and multiplication write no explanation
text EditKonst "4"
click Button6
dump
text EditKonst "3"
click Button8
dump
# p = 7: division multiplies by the inverse element, 5 for 3
up UpDown4
cell 1 1 "2"
cell 1 2 "6"
text EditKonst "3"
click Button9
dump
# p = 2: the inverse of 1 is 1
down UpDown4
down UpDown4
down UpDown4
cell 1 1 "1"
cell 1 2 "0"
text EditKonst "1"
click Button9
dump
