# Two matrices in residue mode, p = 5.
click CheckBox1
down UpDown1
down UpDown1
down UpDown2
cell 1 1 "3"
cell 1 2 "4"
click BtnMinus
cell 1 1 "4"
cell 1 2 "4"
click BtnRovnaSa
dump
# a sum closes with "Hotovo" as over the reals
click BtnPlus
cell 1 1 "3"
cell 1 2 "4"
click BtnRovnaSa
dump
# so does a product; a second factor outside 0..p-1 is refused and stays pending
# (the single row has left the column minimum at 2, so the second factor is 2 x 2)
click BtnKrat
cell 1 1 "5"
cell 1 2 "1"
cell 2 1 "1"
cell 2 2 "2"
click BtnRovnaSa
dump
cell 1 1 "4"
click BtnRovnaSa
dump
