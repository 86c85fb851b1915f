# Shrinking the grid hides texts without clearing them; growing it shows them again.
cell 1 4 "4"
cell 1 5 "-2,5"
cell 4 1 "r4"
cell 4 5 "45"
down UpDown3
down UpDown3
dump
down UpDown2
dump
up UpDown2
up UpDown3
up UpDown3
dump
