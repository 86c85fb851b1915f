# Arithmetic faults at "=": the operation stays pending with its first
# operand, the grid keeps the second operand's texts and shape, the log keeps
# the prompt lines, and the undo copy is the second operand, saved before R.
down UpDown1
down UpDown1
down UpDown2

# D1 subtraction: -1,7E308 - 1,7E308; then the corrected B completes it
cell 1 1 "-1,7E308"
cell 1 2 "1"
click BtnMinus
cell 1 1 "1,7E308"
cell 1 2 "1"
click BtnRovnaSa
dump
cell 1 1 "1"
click BtnRovnaSa
dump
click BtnSpat
dump

# D2 multiplication: 1E200 x 1E200 in R[1, 1]; the row count that "=" set for
# R comes back to that of B
cell 1 1 "1E200"
cell 1 2 "1E200"
click BtnKrat
cell 1 1 "1E200"
cell 1 2 "0"
cell 2 1 "0"
cell 2 2 "1"
click BtnRovnaSa
dump
click BtnSpat
dump
