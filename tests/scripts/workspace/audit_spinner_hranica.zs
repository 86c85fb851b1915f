# A click on an arrow at the end of a spinner's range does not move the
# spinner, so its click handler does not run: the degree spinner at 2 leaves
# a 2 x 5 matrix and at 7 a 7 x 8 matrix as they are.
down UpDown2
down UpDown2
dump
down UpDown1
dump
up UpDown2
up UpDown2
up UpDown2
up UpDown2
up UpDown2
up UpDown3
up UpDown3
up UpDown3
dump
up UpDown1
dump
