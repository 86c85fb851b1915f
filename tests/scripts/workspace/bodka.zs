# With the locale's separator ".", the filter, the reading and the number
# text all use the point.
separator "."
down UpDown2
down UpDown2
down UpDown2
down UpDown3
down UpDown3
down UpDown3
current 1 1
type StringGrid1 "2,5."
current 1 2
type StringGrid1 ".75"
dump
click BtnMS
click BtnCE
click BtnMR
dump
cell 1 1 "2,5"
click BtnMS
dump
