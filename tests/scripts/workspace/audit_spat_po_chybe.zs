# A read that fails leaves the undo copy as it was: "Späť" then brings back
# the matrix read by the last operation that succeeded.
down UpDown1
down UpDown1
cell 1 1 "1"
cell 1 2 "2"
cell 2 1 "3"
cell 2 2 "4"
text EditKonst "2"
click Button8
cell 1 2 "x"
click Button8
dump
click BtnSpat
dump
