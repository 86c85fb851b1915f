# After the triangular form the step log is not empty: an elementary operation
# appends its sentence below it, without the heading, and works on the grid.
down UpDown1
down UpDown1
cell 1 1 "2"
cell 1 2 "4"
cell 2 1 "1"
cell 2 2 "3"
click Button1
click Form2.RadioButton2
text Form2.Edit1 "1"
text Form2.Edit3 "2"
click Form2.Button1
dump
