# CE empties all 7 x 16 texts and changes nothing else.
down UpDown1
down UpDown1
cell 1 1 "1"
cell 1 2 "2"
cell 2 1 "3"
cell 2 2 "4"
click BtnPlus
cell 1 1 "5"
cell 2 2 "6"
cell 3 3 "w"
cell 7 16 "z"
click BtnCE
dump
# the sum is still pending and now lacks its second operand
click BtnRovnaSa
dump
# hidden texts are gone too: enlarging after CE shows only empty cells
click BtnC
up UpDown1
cell 1 1 "1"
cell 2 2 "2"
cell 3 3 "3"
cell 5 5 "4"
click BtnCE
up UpDown1
up UpDown1
dump
