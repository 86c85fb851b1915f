# The inverse of [[0,1; 0,2], [0,3; 0,6]]: rounding leaves about 1,7E-17 and
# 3,3E-17 in the left half of row 2, so the rounded procedure finds rank 2 and
# shows a huge "inverse". Exactly, 0,6 - 3 x 0,2 is 0: the report says so at
# that row addition, and the exact procedure concludes that there is no inverse.
down UpDown1
down UpDown1
cell 1 1 "0,1"
cell 1 2 "0,2"
cell 2 1 "0,3"
cell 2 2 "0,6"
click BtnInverzna
report
