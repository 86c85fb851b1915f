# An overflow ends the operation with the error box before the grid is written;
# the lines already in the log stay.
down UpDown1
down UpDown1
down UpDown2
cell 1 1 "1e300"
cell 1 2 "1"
click Form2.RadioButton2
text Form2.Edit3 "1e300"
click Form2.Button1
dump
