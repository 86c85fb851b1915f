# Residue mode, p = 5: X must be a residue; the grid shows the results reduced,
# Matica keeps them as computed.
down UpDown1
down UpDown1
down UpDown2
cell 1 1 "1"
cell 1 2 "2"
click CheckBox1
click Form2.RadioButton2
text Form2.Edit3 "7"
click Form2.Button1
text Form2.Edit3 "2,5"
click Form2.Button1
text Form2.Edit3 "3"
click Form2.Button1
dump
