# An elementary operation while "+" awaits its second operand works on the
# matrix in the grid and ends the pending operation: "=" then does nothing and
# the row spinner works again.
down UpDown1
down UpDown1
cell 1 1 "1"
cell 1 2 "2"
cell 2 1 "3"
cell 2 2 "4"
click BtnPlus
cell 1 1 "5"
cell 1 2 "6"
cell 2 1 "7"
cell 2 2 "8"
click Form2.RadioButton2
text Form2.Edit3 "2"
click Form2.Button1
dump
click BtnRovnaSa
down UpDown2
dump
