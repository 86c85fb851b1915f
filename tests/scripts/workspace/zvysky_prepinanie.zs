# Switching residue mode and stepping the prime base; the mode and p are
# read whenever a number is shown.
down UpDown2
down UpDown2
down UpDown2
down UpDown3
down UpDown3
# the base spinner is disabled in real mode
up UpDown4
cell 1 1 "9"
cell 1 2 "-2,7"
cell 1 3 "1e20"
click BtnMS
click CheckBox1
dump
click BtnMR
dump
up UpDown4
click BtnMR
dump
up UpDown4
up UpDown4
up UpDown4
dump
down UpDown4
down UpDown4
down UpDown4
down UpDown4
down UpDown4
down UpDown4
down UpDown4
dump
click CheckBox1
dump
click BtnMR
dump
