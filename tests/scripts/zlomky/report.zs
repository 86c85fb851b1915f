# The step report takes the exact value of a typed fraction: 1/3 is 1/3, not
# the 0,333 the grid shows, so thirds stay thirds through the procedure.
down UpDown2
down UpDown2
down UpDown3
down UpDown3
down UpDown3
cell 1 1 "1/3"
cell 1 2 "2/3"
cell 2 1 "1"
cell 2 2 "1/3"
# det [[1/3, 2/3], [1, 1/3]] = 1/9 - 2/3 = -5/9
click BtnDeterminant
report
# k = 1/3 and X = -2/7 reach the exact replay as typed
down UpDown2
cell 1 1 "1/2"
cell 1 2 "1/3"
text EditKonst "1/3"
click Button9
report
click Form2.RadioButton2
text Form2.Edit1 "1"
text Form2.Edit3 "-2/7"
click Form2.Button1
report
