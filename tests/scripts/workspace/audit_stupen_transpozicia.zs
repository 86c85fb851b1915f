# From 4 x 5 one click down on the degree spinner gives 3 x 3. The transpose
# of a 1 x 5 row gives 5 x 1 while the row minimum is still 1, so the row
# spinner can then bring it down to 1 x 1.
down UpDown1
dump
up UpDown3
up UpDown3
down UpDown2
down UpDown2
cell 1 1 "1"
cell 1 2 "2"
cell 1 3 "3"
cell 1 4 "4"
cell 1 5 "5"
dump
click BtnTransponovana
dump
down UpDown2
down UpDown2
down UpDown2
down UpDown2
dump
