# "Späť" after GEM on a 3 x 4 matrix brings back the matrix as read, with its
# shape, and an empty step log; then the key is disabled.
down UpDown2
down UpDown3
cell 1 1 "1"
cell 1 2 "2"
cell 1 3 "3"
cell 1 4 "4"
cell 2 1 "2"
cell 2 2 "5"
cell 2 3 "1"
cell 2 4 "0"
cell 3 1 "3"
cell 3 2 "1"
cell 3 3 "2"
cell 3 4 "6"
click BtnGEM
down UpDown2
click BtnSpat
dump
click BtnSpat
dump
