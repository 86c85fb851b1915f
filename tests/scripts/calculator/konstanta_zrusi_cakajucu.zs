# A key with k forgets a pending "+" once it has read the grid, even when k is
# then refused; a failed read leaves the pending operation and its operand alone.
down UpDown1
down UpDown1
down UpDown2
cell 1 1 "1"
cell 1 2 "2"
click BtnPlus
text EditKonst "1"
click Button6
dump
cell 1 1 "3"
cell 1 2 "4"
text EditKonst "x"
click Button6
dump
# nothing is pending any more
click BtnRovnaSa
dump
