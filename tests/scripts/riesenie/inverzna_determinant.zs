# The conclusion of the inverse (regular, then singular) and of the determinant.
down UpDown1
down UpDown1
cell 1 1 "2"
cell 1 2 "1"
cell 2 1 "1"
cell 2 2 "1"
click BtnInverzna
report
cell 1 1 "1"
cell 1 2 "2"
cell 2 1 "2"
cell 2 2 "4"
click BtnInverzna
report
cell 1 1 "2"
cell 1 2 "4"
cell 2 1 "1"
cell 2 2 "3"
click BtnDeterminant
report
