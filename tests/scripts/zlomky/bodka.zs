# Where the locale's separator is ".", the numerator takes "." and "," alike
# when typed, and only "." when set as pasting would.
separator "."
down UpDown2
down UpDown2
down UpDown2
down UpDown3
down UpDown3
down UpDown3
cell 1 2 "1"
text EditKonst "0"
current 1 1
type StringGrid1 "1,5/4"
dump
click Button6
dump
cell 1 1 "1,5/4"
click Button6
