# Undo after an elementary operation brings back the 3 x 3 matrix it read,
# although the undo copy before it was 2 x 2.
down UpDown1
down UpDown1
cell 1 1 "1"
cell 1 2 "2"
cell 2 1 "3"
cell 2 2 "4"
click Form2.Button1
up UpDown1
cell 1 3 "5"
cell 2 3 "6"
cell 3 1 "7"
cell 3 2 "8"
cell 3 3 "9"
click Form2.RadioButton5
text Form2.Edit1 "1"
text Form2.Edit3 "2"
click Form2.Button2
dump
down UpDown1
click BtnSpat
dump
