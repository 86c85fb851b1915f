# The pivot tests compare the stored values exactly.
down UpDown1
down UpDown1
cell 1 1 "0,9999999999999999"
cell 1 2 "3"
cell 2 1 "2"
cell 2 2 "-1"
click Button1
dump
cell 1 1 "-0"
cell 1 2 "0"
cell 2 1 "1E-300"
cell 2 2 "2"
click Button1
dump
