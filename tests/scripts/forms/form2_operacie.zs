# Row and column operations on the main window's matrix, one after another in
# one step log, and undo of the last one.
down UpDown1
down UpDown1
cell 1 1 "1"
cell 1 2 "2"
cell 2 1 "3"
cell 2 2 "4"
menu Elementrneriadkovopercie1
click Form2.RadioButton3
text Form2.Edit1 "2"
text Form2.Edit2 "1"
text Form2.Edit3 "-1,5"
click Form2.Button1
dump
# The log is not empty now: no second heading.
click Form2.RadioButton1
text Form2.Edit1 "1"
text Form2.Edit2 "2"
click Form2.Button1
dump
click Form2.RadioButton6
text Form2.Edit1 "1"
text Form2.Edit2 "2"
text Form2.Edit3 "2"
click Form2.Button2
dump
click Form2.RadioButton4
text Form2.Edit1 "2"
text Form2.Edit2 "1"
click Form2.Button2
dump
click Form2.RadioButton5
text Form2.Edit1 "2"
text Form2.Edit3 "0,5"
click Form2.Button2
click Form2.RadioButton2
text Form2.Edit1 "1"
text Form2.Edit3 "0"
click Form2.Button1
dump
click BtnSpat
dump
