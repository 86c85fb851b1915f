# Gaussian elimination stores what it computes: no value under the pivot is
# forced to zero. Row simplification rounds the scaled magnitudes to even.
down UpDown2
down UpDown2
down UpDown3
down UpDown3
cell 1 1 "7"
cell 1 2 "0"
cell 1 3 "1"
cell 2 1 "3"
cell 2 2 "0"
cell 2 3 "1"
click BtnGEM
dump
down UpDown2
down UpDown3
cell 1 1 "0,03125"
cell 1 2 "0,09375"
click BtnGEM
dump
