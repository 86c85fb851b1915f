# Failed reads keep a pending operation; undo after an operator key brings back
# the first operand with its shape and ends the pending state.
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
click BtnPlus
# an incomplete second operand: the operation stays pending, the log keeps its lines
cell 1 1 "1"
click BtnRovnaSa
dump
# an operator key on an incomplete grid: the log is cleared, the sum stays pending
click BtnKrat
dump
cell 1 2 "1"
cell 1 3 "1"
cell 2 1 "1"
cell 2 2 "1"
cell 2 3 "1"
click BtnRovnaSa
dump
click BtnKrat
dump
click BtnSpat
dump
click BtnRovnaSa
down UpDown2
dump
