# Reading the grid (here by MS): completeness before conversion, the first
# offending cell in reading order, and a failed read keeps the memory.
down UpDown2
down UpDown2
cell 1 1 "1"
cell 1 2 "2"
cell 1 3 "3"
cell 1 4 "4"
cell 2 2 "7"
cell 2 3 "8"
cell 2 4 "9"
cell 2 5 "10"
# a hidden cell is never read
cell 3 1 "x"
click BtnMS
dump
cell 1 5 "5"
cell 2 1 "6"
cell 1 2 "1-2"
cell 2 2 ""
click BtnMS
dump
cell 2 2 "7"
click BtnMS
dump
cell 1 2 "2,5"
click BtnMS
dump
cell 2 3 "--3"
cell 1 1 ""
click BtnMS
dump
cell 1 1 "1"
click BtnMS
dump
