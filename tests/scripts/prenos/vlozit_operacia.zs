# A paste while a two-matrix operation waits for its second operand keeps the
# dimensions that the operation fixes; it may fill the second operand.
current 1 1
paste "1\t2\r3\t4"
down UpDown1
down UpDown1
click BtnPlus
# The addition fixes both dimensions: a block that needs a third column is refused.
current 2 2
paste "5 6"
dump
# At the first cell a smaller block does not shrink the fixed dimensions.
current 1 1
paste "9 9"
dump
# One that fits is the second operand; the empty grid gave no undo copy, so
# the copy is still the first operand's.
current 1 1
paste "10 20\r30 40"
dump
click BtnRovnaSa
dump

# A multiplication fixes only the rows of the second factor.
click BtnKrat
current 1 2
paste "1 2\r3 4"
dump
current 2 1
paste "5\r6"
dump
# At the first cell the block gives the free dimension, the columns, its
# own count; the fixed rows stay.
current 1 1
paste "7 8 9 10\r11 12 13 14"
dump
paste "5\r6"
dump
paste "1\r2\r3"
dump
