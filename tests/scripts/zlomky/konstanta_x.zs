# k (EditKonst) and X of the elementary operations as fractions, in real mode
# and modulo 5.
down UpDown2
down UpDown2
down UpDown2
down UpDown3
down UpDown3
down UpDown3
cell 1 1 "3"
cell 1 2 "6"
text EditKonst "1/3"
click Button8
dump
click Button9
dump
text EditKonst "1/0"
click Button9
dump
text EditKonst "-0/3"
click Button9
# X = -2/7 multiplies row 1 of [3, 6]
click Form2.RadioButton2
text Form2.Edit1 "1"
text Form2.Edit3 "-2/7"
click Form2.Button1
dump
text Form2.Edit3 "2/0"
click Form2.Button1
dump
# modulo 5: k = 1/2 is 3, k = 2/4 is 2 x 4 = 8, that is 3, whose inverse is 2
click CheckBox1
cell 1 1 "1"
cell 1 2 "2"
text EditKonst "1/2"
click Button8
dump
text EditKonst "2/4"
click Button9
dump
text EditKonst "1/5"
click Button8
dump
text EditKonst "1,5/3"
click Button8
# X = 1/2 is 3: row 1 of [1, 2] becomes [3, 6], shown as [3, 1]
text Form2.Edit3 "1/2"
click Form2.Button1
dump
text Form2.Edit3 "1/10"
click Form2.Button1
dump
text Form2.Edit3 "-1,5/2"
click Form2.Button1
