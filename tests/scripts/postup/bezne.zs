# Ordinary reports: before any operation, GEM and an elementary operation
# after it, the determinant with its exact value, an operation with k = 0,3,
# two matrices, the transpose, and the clearing key.
report
down UpDown2
down UpDown2
down UpDown3
down UpDown3
cell 1 1 "2"
cell 1 2 "4"
cell 1 3 "6"
cell 2 1 "1"
cell 2 2 "3"
cell 2 3 "5"
click BtnGEM
report
click Form2.RadioButton2
text Form2.Edit1 "1"
text Form2.Edit3 "0,5"
click Form2.Button1
report
click BtnC
report
# The determinant of [[0,1; 0,2], [0,3; 0,4]] is -0,02, exactly -1/50.
up UpDown1
down UpDown1
down UpDown1
cell 1 1 "0,1"
cell 1 2 "0,2"
cell 2 1 "0,3"
cell 2 2 "0,4"
click BtnDeterminant
report
# [[3, 0,5]] / 0,3.
down UpDown2
down UpDown3
down UpDown3
down UpDown3
cell 1 1 "3"
cell 1 2 "0,5"
text EditKonst "0,3"
click Button9
report
# The transpose of [[0,5, 2]].
cell 1 1 "0,5"
cell 1 2 "2"
click BtnTransponovana
report
