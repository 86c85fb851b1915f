# Jordan elimination on a square matrix: its last column is the right-hand
# side, so only the leading 2 x 2 block becomes the unit matrix.
down UpDown1
cell 1 1 "-1"
cell 1 2 "2"
cell 1 3 "3"
cell 2 1 "0"
cell 2 2 "1"
cell 2 3 "4"
cell 3 1 "0"
cell 3 2 "0"
cell 3 3 "5"
click BtnJEM
dump
