# A generation over a complete valid matrix saves it as the undo copy; over an
# incomplete grid it keeps the undo state and still fills every cell.
down UpDown2
down UpDown3
cell 1 1 "1"
cell 1 2 "2"
cell 1 3 "3"
cell 1 4 "4"
cell 2 1 "5"
cell 2 2 "6"
cell 2 3 "7"
cell 2 4 "8"
cell 3 1 "9"
cell 3 2 "10"
cell 3 3 "11"
cell 3 4 "12"
cell 1 5 "x"
text generovatFrm.Edit1 "7"
text generovatFrm.Edit2 "7"
click generovatFrm.Button1
dump
click BtnSpat
dump
cell 2 3 ""
text generovatFrm.Edit1 "-3"
text generovatFrm.Edit2 "-3"
click generovatFrm.Button1
dump
