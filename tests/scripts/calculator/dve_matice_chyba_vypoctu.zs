# An overflow at "=" leaves the operation pending: the grid keeps the second
# operand's texts and shape, the log gains nothing.
down UpDown2
down UpDown3
down UpDown3
down UpDown3
cell 1 1 "1E200"
cell 1 2 "1E200"
cell 2 1 "1E200"
cell 2 2 "1E200"
cell 3 1 "1E200"
cell 3 2 "1E200"
click BtnKrat
cell 1 1 "1E200"
cell 1 2 "1E200"
cell 2 1 "1E200"
cell 2 2 "1E200"
click BtnRovnaSa
dump
# corrected, the same product completes
cell 1 1 "1"
cell 1 2 "1"
cell 2 1 "1"
cell 2 2 "1"
click BtnRovnaSa
dump
# a sum that overflows
cell 1 1 "1,7E308"
cell 1 2 "1,7E308"
cell 2 1 "1,7E308"
cell 2 2 "1,7E308"
cell 3 1 "1,7E308"
cell 3 2 "1,7E308"
click BtnPlus
cell 1 1 "1,7E308"
cell 1 2 "1"
cell 2 1 "1"
cell 2 2 "1"
cell 3 1 "1"
cell 3 2 "1"
click BtnRovnaSa
dump
